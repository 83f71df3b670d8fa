/*
 * Ties each SDL, SDL_ttf and SDL_mixer pointer type to the call that releases it. Overload
 * resolution on the pointer picks that call, so one stateless deleter serves all the aliases.
 * Handles must go before what they depend on: textures before their renderer, fonts before
 * TTF_Quit, chunks before the mixer closes.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform {

// Owning handles for SDL objects, so that every one is freed exactly once.
struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    // A stream held here must not also be given to a loader told to free its source, or it would
    // be closed twice.
    void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
    void operator()(char* p) const { SDL_free(p); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using RWHandle = std::unique_ptr<SDL_RWops, SdlDeleter>;
using SdlString = std::unique_ptr<char, SdlDeleter>;

}  // namespace platform
