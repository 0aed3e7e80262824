// The largest group 65535: 16-bit labels up to 65535, 32-bit above.
open("WORK/grey256.tif");
open("WORK/markers65535.tif");
selectImage("grey256.tif");
run("Seeded Region Growing...", "seeds=markers65535.tif");
selectImage("grey256.tif-labels");
File.saveString("bits=" + bitDepth(), "WORK/out/wide_65535.txt");
saveAs("Raw Data", "WORK/out/wide_65535.raw");
