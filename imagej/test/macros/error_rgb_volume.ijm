newImage("rgbstack", "RGB black", 20, 20, 3);
makePoint(5, 5);
run("Seeded Region Growing...", "seeds=[Points] connectivity=26 stack=[Volume]");
