// A volume, 6-connected, seeded by multi-point counters with slice
// positions from a saved selection (macros cannot make counters).
open("WORK/stack8.tif");
open("WORK/multipoint.roi");
run("Seeded Region Growing...", "seeds=[Multi-point] connectivity=6 stack=[Volume]");
selectImage("stack8.tif-labels");
getVoxelSize(pw, ph, pd, unit);
File.saveString("title=" + getTitle() + " bits=" + bitDepth() + " size=" + pw + " " + ph + " " + pd + " " + unit + " slices=" + nSlices, "WORK/out/stack_multipoint_volume.txt");
saveAs("Raw Data", "WORK/out/stack_multipoint_volume.raw");
