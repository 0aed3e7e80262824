// An RGB picture in RGB mode, seeds from points.
open("WORK/picture.tif");
makeSelection("point", newArray(10, 50, 32), newArray(10, 30, 24));
run("Seeded Region Growing...", "seeds=[Points] connectivity=8 mode=[RGB] statistics");
Table.save("WORK/out/picture_points_rgb-regions.csv", "picture.tif-regions");
selectImage("picture.tif-labels");
saveAs("Raw Data", "WORK/out/picture_points_rgb.raw");
