// An RGB picture in L*u*v* mode, ROI Manager seeds, the selection as mask.
open("WORK/picture.tif");
roiManager("reset");
makeRectangle(4, 4, 6, 6);
roiManager("add");
makeRectangle(50, 36, 6, 6);
roiManager("add");
makeRectangle(2, 2, 60, 44);
run("Seeded Region Growing...", "seeds=[ROI Manager] connectivity=8 mode=[L*u*v*] mask=[Selection]");
selectImage("picture.tif-labels");
saveAs("Raw Data", "WORK/out/picture_manager_luv_selection.raw");
roiManager("reset");
