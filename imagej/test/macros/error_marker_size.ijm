newImage("small", "16-bit black", 10, 10, 1);
open("WORK/blobs16.tif");
run("Seeded Region Growing...", "seeds=small");
