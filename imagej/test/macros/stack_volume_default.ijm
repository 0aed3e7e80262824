// A volume with the default connectivity (26), boundaries.
open("WORK/stack8.tif");
open("WORK/multipoint.roi");
run("Seeded Region Growing...", "seeds=[Multi-point] stack=[Volume] boundaries");
selectImage("stack8.tif-labels");
saveAs("Raw Data", "WORK/out/stack_volume_default.raw");
