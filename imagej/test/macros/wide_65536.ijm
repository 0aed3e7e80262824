// The largest group 65536: 16-bit labels up to 65535, 32-bit above.
open("WORK/grey256.tif");
open("WORK/markers65536.tif");
selectImage("grey256.tif");
run("Seeded Region Growing...", "seeds=markers65536.tif");
selectImage("grey256.tif-labels");
File.saveString("bits=" + bitDepth(), "WORK/out/wide_65536.txt");
saveAs("Raw Data", "WORK/out/wide_65536.raw");
