/*
 * Runs one import: opens the control file, picks the reader by the kind of file, and lets it fill
 * the table through a shared AreaFiller. The area count is set last, once the file has closed and
 * the run has not been stopped.
 */
#include "board/area_import.h"

#include "board/area_control_file.h"
#include "board/area_source.h"
#include "board/area_source_toml.h"
#include "board/tokenizer.h"
#include "dos/dos.h"
#include "dos/dos_error.h"

namespace orbilex {

void ImportAreaControl(Dos& dos, const Settings& settings, AreaTable& areas,
                       std::string_view ctl_path, std::string_view ctl_exclude,
                       std::string_view ctl_exclude_acs, ImportObserver* observer) {
  Console& console = dos.console();
  console.WriteLineEnd();
  console.WriteText("Processing ");
  console.WriteText(ctl_path);
  console.WriteText("...");
  console.WriteLineEnd();

  InputFile file(dos);
  if (const int status = file.OpenForReading(ctl_path); status != 0) {
    // Only a status that ReportDosError reports halts here; with another one the import goes on to
    // the reader.
    if (ReportDosError(console, status, ctl_path)) return dos.Halt(Stop::End(status));
  }

  const AreaExclusions exclusions{ctl_exclude, settings.ExcludeDrive, ctl_exclude_acs,
                                  &BoardCodePage(settings)};
  AreaFiller filler(console, areas, observer);
  if (IsTomlAreasFile(ctl_path)) {
    TomlAreas(dos, ctl_path, exclusions, BoardCodePage(settings)).ReadAreas(file, filler);
  } else {
    StopAtMissingArgument stop(dos);
    // An observer is itself a MissingArgumentHook, so it takes the place of the stopping hook.
    MissingArgumentHook* hook = observer;
    if (hook == nullptr) hook = &stop;
    ControlFileAreas(*hook, ctl_path, exclusions, BoardCodePage(settings)).ReadAreas(file, filler);
  }

  if (const int status = file.CloseFile(); status != 0) {
    return dos.FatalStop(status, "close failed", ctl_path);
  }
  // A stopped run leaves the imported count unset, though slots may already be filled.
  if (dos.Stopped()) return;
  filler.Finish();
}

}  // namespace orbilex
