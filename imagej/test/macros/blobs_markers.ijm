// Seeds from a marker image (groups 1, 2, 3, 5, 6), 4-connected, with
// boundaries, the table and the overlay; the flattened overlay is the
// screenshot, three times enlarged.
open("WORK/blobs16.tif");
open("WORK/markers16.tif");
selectImage("blobs16.tif");
run("Seeded Region Growing...", "seeds=markers16.tif connectivity=4 limit= mask=[None] boundaries statistics overlay");
Table.save("WORK/out/blobs_markers-regions.csv", "blobs16.tif-regions");
selectImage("blobs16.tif-labels");
getVoxelSize(pw, ph, pd, unit);
File.saveString("title=" + getTitle() + " bits=" + bitDepth() + " size=" + pw + " " + ph + " " + pd + " " + unit, "WORK/out/blobs_markers.txt");
saveAs("Raw Data", "WORK/out/blobs_markers.raw");
selectImage("blobs16.tif");
run("Enhance Contrast", "saturated=0.35");
run("Flatten");
run("Scale...", "x=3 y=3 interpolation=None create");
saveAs("PNG", "WORK/screenshot.png");
