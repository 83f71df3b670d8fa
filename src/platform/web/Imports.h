#pragma once

#include <cstdint>

// What the page's JavaScript host (host.mjs) gives the game: every browser service the
// web platform uses comes through these few calls.
#if defined(__wasm__)
#define SUMSTARS_IMPORT(name) __attribute__((import_module("sumstars"), import_name(#name)))
#else
// Built for this machine (the store's tests), a test gives the call.
#define SUMSTARS_IMPORT(name)
#endif

extern "C" {
// The local date and time in the browser's time zone: year, month (1-12), day, hour,
// minute, second, weekday (0 Sunday).
SUMSTARS_IMPORT(localTime) void sumstarsLocalTime(std::int32_t* fields);
// The browser's language code into `out`; its length.
SUMSTARS_IMPORT(language) std::int32_t sumstarsLanguage(char* out, std::int32_t capacity);
// Opens an address in a new tab; 0 when the browser refused.
SUMSTARS_IMPORT(openUrl) std::int32_t sumstarsOpenUrl(const char* url, std::int32_t length);
// Hands a file to the browser as a download; 0 when it could not.
SUMSTARS_IMPORT(download)
std::int32_t sumstarsDownload(const char* name, std::int32_t nameLength, const char* contents,
                              std::int32_t contentsLength);
// Asks the browser to keep the site's storage for good; the page tells the game its answer
// (sumstars_storage_keeping).
SUMSTARS_IMPORT(keepStorage) void sumstarsKeepStorage();
// A log line of the game, for the browser's console.
SUMSTARS_IMPORT(log) void sumstarsLog(const char* line, std::int32_t length);
// Writes for the progress database `db`, in the store's own encoding (StoreCodec.h), as one
// transaction.
SUMSTARS_IMPORT(storeWrite)
void sumstarsStoreWrite(std::int32_t db, const std::uint8_t* data, std::int32_t length);
// Sounds: a voice is one playing clip.
SUMSTARS_IMPORT(audioPlay)
void sumstarsAudioPlay(std::int32_t voice, const char* clip, std::int32_t length, float volume,
                       std::int32_t loop, std::int32_t muted);
SUMSTARS_IMPORT(audioStop) void sumstarsAudioStop(std::int32_t voice);
SUMSTARS_IMPORT(audioMute) void sumstarsAudioMute(std::int32_t voice, std::int32_t muted);
SUMSTARS_IMPORT(audioPlaying) std::int32_t sumstarsAudioPlaying(std::int32_t voice);
}
