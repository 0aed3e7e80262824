// One group per ROI of the ROI Manager: a rectangle, a point, a band.
open("WORK/blobs16.tif");
roiManager("reset");
makeRectangle(20, 16, 8, 8);
roiManager("add");
makePoint(70, 24);
roiManager("add");
makeRectangle(0, 0, 96, 4);
roiManager("add");
run("Select None");
run("Seeded Region Growing...", "seeds=[ROI Manager]");
selectImage("blobs16.tif-labels");
saveAs("Raw Data", "WORK/out/blobs_manager.raw");
roiManager("reset");
