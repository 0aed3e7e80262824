#include "bridge/LibraryVersion.h"

#include "tarnex_srg_version.h"

const char* srg_version() noexcept {
  return TARNEX_SRG_VERSION;
}
