// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#include "SummaryReporter.h"

#include <cstdio>
#include <ostream>

namespace bench {

namespace {

using Row = SummaryReporter::Row;

// A text shorter than the prefix compares unequal, so it needs no length check.
bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Returns the first match, or null. The pointer goes into rows and would dangle if the vector
// grew, so it is used only in Finalize, where no rows are added.
const Row* findRow(const std::vector<Row>& rows, const std::string& name) {
  for (const Row& row : rows)
    if (row.name == name) return &row;
  return nullptr;
}

// A missing counter reads as 0: tables print it as a zero, and ratio() turns a zero reference into
// "-".
double counter(const Row& row, const char* name) {
  const auto found = row.counters.find(name);
  return found == row.counters.end() ? 0 : found->second;
}

// The last path element of a benchmark name, and everything before it.
std::string leaf(const std::string& name) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so leaf is the whole name and stem
  // is empty.
  return name.substr(name.rfind('/') + 1);
}
// Keeps the trailing slash, so a sibling's name is stem plus its last element.
std::string stem(const std::string& name) {
  return name.substr(0, name.rfind('/') + 1);
}

// The pattern must take exactly one double. Text beyond 31 characters is cut off.
std::string format(const char* pattern, double value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// "-" where there is nothing to compare with.
std::string ratio(double value, const Row* reference, double (*metric)(const Row&)) {
  // The caller passes value already measured in the same unit as metric: 30 ms against a reference
  // of 20 ms gives "1.50".
  if (reference == nullptr || metric(*reference) == 0) return "-";
  return format("%.2f", value / metric(*reference));
}

double msOf(const Row& row) {
  return row.ms;
}
// Here more is better, so a ratio above 1 is a gain, whereas with msOf it means slower.
double imagesPerSecondOf(const Row& row) {
  return counter(row, "images_per_s");
}

// The first cell left-aligned, the others right-aligned in columns.
void printLine(std::ostream& out, const std::vector<std::string>& cells) {
  // A cell is cut at 39 characters. The widths are minimums, so a first cell longer than 30 pushes
  // the rest of its line to the right.
  char text[40];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::snprintf(text, sizeof text, i == 0 ? "%-30s" : "%14s", cells[i].c_str());
    out << text;
  }
  out << '\n';
}

// One table of the rows whose names start with `family`, if there are any:
// the title, the column headings, then the cells of each row.
template <typename Cells>
void printTable(std::ostream& out, const std::vector<Row>& rows, const std::string& family,
                const std::string& title, const std::vector<std::string>& headings, Cells cells) {
  // The title waits for the first match, so a family left out of the run prints nothing. cells
  // must return its values in the order of headings; nothing checks that the counts agree.
  bool first = true;
  for (const Row& row : rows) {
    if (!startsWith(row.name, family)) continue;
    if (first) {
      out << '\n' << title << '\n';
      printLine(out, headings);
      first = false;
    }
    printLine(out, cells(row));
  }
}

}  // namespace

// May be called many times during a run. The base class prints each batch at once, while the rows
// pile up for Finalize.
void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates such as means over repetitions are skipped, so rows hold measured runs only. Zero
    // iterations would divide by zero below.
    if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    // The accumulated time is in seconds over all iterations: 1.5 s in 5 iterations gives 300 ms.
    // function_name lacks suffixes such as the iteration count, which lets findRow match exact
    // names.
    Row row{run.run_name.function_name,
            run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations),
            {}};
    for (const auto& [name, value] : run.counters)
      row.counters[name] = value.value;
    rows.push_back(row);
  }
}

// The tables are built only here because a row may be compared with one that is reported later.
void SummaryReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  out << "\nSummary. ms: mean time of one call; best ms: the fastest call; peak B/px: heap peak "
         "of a call per pixel; x watershed: against watershed calls made alternately with the "
         "case's own\n";
  // The six cells shared by most tables; callers choose the first and the ratio. The parameter
  // ratio hides the function of that name inside this lambda.
  const auto timeAndMemory = [](const Row& row, const std::string& first,
                                const std::string& ratio) {
    return std::vector<std::string>{first,
                                    format("%.1f", row.ms),
                                    format("%.1f", counter(row, "best_ms")),
                                    format("%.1f", counter(row, "ns_per_pixel")),
                                    ratio,
                                    format("%.1f", counter(row, "peak_bytes_per_pixel"))};
  };
  // The blank heading and ratio keep the peak in the same column as in the other time tables.
  printTable(out, rows, "processImage/", "Engine on synthetic pictures, two seed groups",
             {"case", "ms", "best ms", "ns/px", "", "peak B/px"},
             [&](const Row& row) { return timeAndMemory(row, row.name, ""); });
  printTable(out, rows, "photo/", "segment() and cv::watershed on the photo",
             {"case", "ms", "best ms", "ns/px", "x watershed", "peak B/px"}, [&](const Row& row) {
               // A ratio measured by the case itself takes precedence over one computed from two
               // separate rows.
               if (row.counters.count("x_watershed"))
                 return timeAndMemory(row, row.name, format("%.2f", counter(row, "x_watershed")));
               // The reference shares the row's stem, so only cases of the same group are
               // compared. The watershed row finds itself and shows 1.00.
               const Row* watershed = findRow(rows, stem(row.name) + "watershed");
               return timeAndMemory(row, row.name, ratio(row.ms, watershed, msOf));
             });
  // Null if this case was not run; the last column then shows "-".
  const Row* oneThread = findRow(rows, "throughput/threads:1");
  printTable(out, rows, "throughput/",
             "Threads calling segment() at once, L*u*v*, 1024 x 1024 (ms: one call per thread)",
             {"threads", "ms", "images/s", "x 1 thread"}, [&](const Row& row) {
               // Takes the count out of the name: "threads:4" becomes "4".
               const std::string threads = leaf(row.name).substr(leaf(row.name).find(':') + 1);
               return std::vector<std::string>{
                   threads, format("%.1f", row.ms), format("%.2f", imagesPerSecondOf(row)),
                   ratio(imagesPerSecondOf(row), oneThread, imagesPerSecondOf)};
             });
  printTable(out, rows, "resident/",
             "Resident memory after a burst of segment() calls, L*u*v*, 1000 x 1000",
             {"case", "resident MB", "kept MB"}, [&](const Row& row) {
               return std::vector<std::string>{row.name,
                                               format("%.1f", counter(row, "resident_MB")),
                                               format("%.1f", counter(row, "kept_MB"))};
             });
  const Row* twoGroups = findRow(rows, "seedGroups/2");
  printTable(out, rows, "seedGroups/", "Seed groups, L*u*v* engine on the photo",
             {"groups", "ms", "best ms", "ns/px", "x 2 groups", "peak B/px"}, [&](const Row& row) {
               return timeAndMemory(row, leaf(row.name), ratio(row.ms, twoGroups, msOf));
             });
  printTable(out, rows, "colour/", "Colour conversions",
             {"case", "ms", "best ms", "ns/px", "", "peak B/px"},
             [&](const Row& row) { return timeAndMemory(row, row.name, ""); });
  // Found by parts of the name: a last element "8" and "/16bit/" before it. If several rows match,
  // the last one becomes the reference for the whole table.
  const Row* grey16 = nullptr;
  for (const Row& row : rows)
    if (startsWith(row.name, "grey/") && leaf(row.name) == "8" &&
        row.name.find("/16bit/") != std::string::npos)
      grey16 = &row;
  printTable(out, rows, "grey/", "segmentGrey() on the photo's grey channel, two seed groups",
             {"case", "ms", "best ms", "ns/px", "x 16bit/8", "peak B/px", "unreached"},
             [&](const Row& row) {
               std::vector<std::string> cells =
                   timeAndMemory(row, row.name, ratio(row.ms, grey16, msOf));
               // Seventh cell, to go with the extra "unreached" heading.
               cells.push_back(format("%.3f", counter(row, "unreached")));
               return cells;
             });
  printTable(out, rows, "volume/",
             "16-bit volumes: segmentGreyVolume(), VIGRA's seededRegionGrowing3D, scikit-image's "
             "watershed (its peak: resident memory)",
             {"case", "ms", "best ms", "ns/voxel", "x srg", "peak B/voxel"}, [&](const Row& row) {
               // As with watershed above, the reference is looked up for each row, and the srg row
               // itself shows 1.00.
               const Row* ours = findRow(rows, stem(row.name) + "srg");
               return timeAndMemory(row, row.name, ratio(row.ms, ours, msOf));
             });
  out.flush();
}

}  // namespace bench
