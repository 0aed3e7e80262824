open("WORK/stack8.tif");
open("WORK/multipoint.roi");
run("Seeded Region Growing...", "seeds=[Multi-point] connectivity=8 stack=[Volume]");
