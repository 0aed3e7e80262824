// Runs every case of cases.txt through ij.Macro.eval, which returns a
// macro error's message (such as the plugin's IJ.error text) instead of
// opening a dialog that would wait for a click; writes one line per case,
// "name TAB message" (empty message: no error), to WORK/outcomes.txt.
// Argument: "SOURCE_DIR|WORK_DIR", both ending with a slash.
parts = split(getArgument(), "|");
source = parts[0];
work = parts[1];
names = split(File.openAsString(source + "cases.txt"), "\n");
outcomes = "";
for (i = 0; i < names.length; i++) {
  code = replace(File.openAsString(source + names[i] + ".ijm"), "WORK/", work);
  message = call("ij.Macro.eval", code);
  if (message == "0") message = "";
  outcomes = outcomes + names[i] + "\t" + message + "\n";
  run("Close All");
}
File.saveString(outcomes, work + "outcomes.txt");
