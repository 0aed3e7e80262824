// One group per point of a point selection, inside a mask image, limited.
open("WORK/blobs16.tif");
open("WORK/mask8.tif");
selectImage("blobs16.tif");
makeSelection("point", newArray(24, 70, 30, 72, 48), newArray(20, 24, 60, 62, 42));
run("Seeded Region Growing...", "seeds=[Points] connectivity=8 limit=6000 mask=mask8.tif");
selectImage("blobs16.tif-labels");
saveAs("Raw Data", "WORK/out/blobs_points_mask.raw");
