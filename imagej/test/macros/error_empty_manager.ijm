open("WORK/blobs16.tif");
roiManager("reset");
run("Seeded Region Growing...", "seeds=[ROI Manager]");
