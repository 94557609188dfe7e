/*
 * Derives the title from the executable's path through app::ApplicationTitle, with the platform's
 * case mapping passed in as an adapter.
 */
#include "platform/win32/OwnApplicationTitle.h"

#include "app/ApplicationTitle.h"
#include "platform/win32/SystemAdapter.h"
#include "platform/win32/TextCaseAdapter.h"

namespace vosktel::win32 {

std::wstring OwnApplicationTitle() {
    TextCaseAdapter textCase;
    return app::ApplicationTitle(OwnExecutableFile(), textCase);
}

}  // namespace vosktel::win32
