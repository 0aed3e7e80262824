// Slice by slice, 4-connected, limited: a point on slice 4 and a square
// without a slice position, which seeds every slice.
open("WORK/stack8.tif");
roiManager("reset");
setSlice(4);
makePoint(12, 12);
Roi.setPosition(4);
roiManager("add");
makeRectangle(0, 0, 3, 3);
Roi.setPosition(0);
roiManager("add");
run("Select None");
setSlice(1);
run("Seeded Region Growing...", "seeds=[ROI Manager] connectivity=4 stack=[Slice by slice] limit=40 statistics");
Table.save("WORK/out/stack_manager_slices-regions.csv", "stack8.tif-regions");
selectImage("stack8.tif-labels");
saveAs("Raw Data", "WORK/out/stack_manager_slices.raw");
roiManager("reset");
