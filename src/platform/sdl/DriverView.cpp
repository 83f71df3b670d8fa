#include "platform/sdl/DriverView.h"

namespace platform {

void DriverView::present() {
    const PumpResult pumped = pump_.pump(nullptr);
    if (pumped.texturesLost) renderer_.reset();
    const bool changed = renderer_.build(world_);
    built_ = true;
    if (!changed && !pumped.redraw) return;
    renderer_.draw();
    window_.present();
}

bool DriverView::shot(const std::string& path, std::string& error) {
    // Before any frame has run, the picture is the freshly loaded scene.
    if (!built_) {
        renderer_.build(world_);
        built_ = true;
    }
    renderer_.draw();
    const bool saved = window_.savePng(path, error);
    window_.present();
    return saved;
}

DriverWindow DriverView::hooks() {
    DriverWindow w;
    w.present = [this] { present(); };
    w.shot = [this](const std::string& path, std::string& error) { return shot(path, error); };
    return w;
}

}  // namespace platform
