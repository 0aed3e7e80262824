// A signed 16-bit source: the labels keep their values, without the
// source's value calibration (the largest of groups 1-6 reads 6).
open("WORK/blobs-signed.tif");
open("WORK/markers16.tif");
selectImage("blobs-signed.tif");
run("Seeded Region Growing...", "seeds=markers16.tif");
selectImage("blobs-signed.tif-labels");
getStatistics(area, mean, min, max);
File.saveString("max=" + max, "WORK/out/blobs_signed.txt");
