open("WORK/blobs16.tif");
open("WORK/mask8.tif");
selectImage("blobs16.tif");
makeSelection("point", newArray(3, 50), newArray(3, 40));
run("Seeded Region Growing...", "seeds=[Points] mask=mask8.tif");
