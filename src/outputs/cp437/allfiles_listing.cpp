#include "outputs/cp437/allfiles_listing.h"

#include "outputs/cp437/area_index.h"

namespace orbilex {

void AllFilesListing::Index(const AreaTable& areas) {
  if (settings_.BuildAreaIndex) WriteAreaIndex(out_, settings_, areas);
}

// No trace of an area whose list could not be opened.
void AllFilesListing::BeginArea(const ScannedArea& area) {
  if (area.Listed()) blocks_.Begin(area.number);
}

void AllFilesListing::EndArea(const ScannedArea& area, const AreaTotals& totals) {
  if (area.Listed()) blocks_.End(totals);
}

}  // namespace orbilex
