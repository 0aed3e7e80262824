open("WORK/blobs16.tif");
makePoint(5, 5);
run("Seeded Region Growing...", "seeds=[Points] connectivity=26");
