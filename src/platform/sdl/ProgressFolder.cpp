/*
 * Works out where saved progress goes and answers a path ending in '/', or an empty string after
 * logging why. On Unix other than Android the path comes from the environment and the folders are
 * made here; elsewhere SDL does both. A failure leaves `folder` empty and its reason in `error`,
 * which the log line at the end reports.
 */
#include "platform/sdl/ProgressFolder.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/SdlHandles.h"

#if defined(__unix__) && !defined(__ANDROID__)
#include <sys/stat.h>
// Where this stays undefined, the `#if` lines below read it as 0.
#define SUMSTARS_XDG_FOLDERS 1
#endif

namespace platform {

namespace {

constexpr const char* kOrganisation = "SumStars";
constexpr const char* kApplication = "SumStars";

#if SUMSTARS_XDG_FOLDERS
const char* absoluteFolder(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

// Makes every missing folder of `path` (which ends in '/'), readable by its owner only.
bool makeFolders(const std::string& path, std::string& error) {
    // The search starts at 1 to skip the root's slash: "/home/a/" makes "/home", then "/home/a".
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // A folder that is already there is no failure, so this can run at each start.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make " + part + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}
#endif

}  // namespace

std::string progressFolder(engine::Log& log) {
    std::string folder;
    std::string error;
#if SUMSTARS_XDG_FOLDERS
    const char* data = absoluteFolder("XDG_DATA_HOME");
    const char* home = absoluteFolder("HOME");
    if (data || home) {
        folder = data ? data : home;
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        if (!data) folder += "/.local/share";
        folder += std::string("/") + kOrganisation + "/" + kApplication + "/";
        if (!makeFolders(folder, error)) folder.clear();
    } else {
        error = "neither XDG_DATA_HOME nor HOME names a folder";
    }
#else
    SdlString pref(SDL_GetPrefPath(kOrganisation, kApplication));
    if (pref) folder = pref.get();
    else error = SDL_GetError();
#endif
    if (folder.empty())
        log.write("no folder for saved progress (" + error +
                  "); progress is kept until the game closes");
    return folder;
}

}  // namespace platform
