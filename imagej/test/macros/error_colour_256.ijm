open("WORK/picture.tif");
run("8-bit Color", "number=256");
makePoint(5, 5);
run("Seeded Region Growing...", "seeds=[Points]");
