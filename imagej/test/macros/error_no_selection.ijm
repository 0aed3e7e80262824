open("WORK/blobs16.tif");
run("Seeded Region Growing...", "seeds=[Points]");
