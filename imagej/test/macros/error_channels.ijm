newImage("hyper", "8-bit black", 20, 20, 2, 1, 1);
makePoint(5, 5);
run("Seeded Region Growing...", "seeds=[Points]");
