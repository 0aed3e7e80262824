// An inverting LUT changes how values look, not the values: the labels are
// those of stack_multipoint_volume.
open("WORK/stack8.tif");
run("Invert LUT");
open("WORK/multipoint.roi");
run("Seeded Region Growing...", "seeds=[Multi-point] connectivity=6 stack=[Volume]");
selectImage("stack8.tif-labels");
saveAs("Raw Data", "WORK/out/stack_inverted_lut.raw");
