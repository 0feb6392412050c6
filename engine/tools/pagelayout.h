#pragma once

#include "taskrequest.h"

class JobContext;

// Pages placed on sheets, to a new file: several pages a sheet (2, 4, 6 or 9, across then down
// or down then across, framed or not), or a booklet for saddle stitching (two pages a side,
// reordered so that the printed stack, folded, reads in order; blank pages up to a multiple of
// four). Each page keeps its look (rotation, comments and form values drawn in) and is scaled to
// fit its place; the source's protection goes with the result.
namespace pagelayout {

bool nUp(const TaskRequest &request, JobContext &job);
bool booklet(const TaskRequest &request, JobContext &job);

// The order of a booklet's pages: for sheetCount*4 places, the page each place shows, side by
// side (left, right), front then back of each sheet; -1 for a blank place past pageCount.
QList<int> bookletOrder(int pageCount);

} // namespace pagelayout
