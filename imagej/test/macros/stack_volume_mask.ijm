// A volume, 6-connected, inside a one-slice mask image that holds for every
// slice (a wall with a gap at the bottom), with the region table.
open("WORK/stack8.tif");
open("WORK/stackmask8.tif");
selectImage("stack8.tif");
open("WORK/multipoint.roi");
run("Seeded Region Growing...", "seeds=[Multi-point] connectivity=6 stack=[Volume] mask=stackmask8.tif statistics");
Table.save("WORK/out/stack_volume_mask-regions.csv", "stack8.tif-regions");
selectImage("stack8.tif-labels");
saveAs("Raw Data", "WORK/out/stack_volume_mask.raw");
