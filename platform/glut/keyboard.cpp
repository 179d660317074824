#include "keyboard.h"

#include <GL/freeglut.h>

#include "error_box.h"
#include "key_focus.h"
#include "key_repeat.h"
#include "keys_held.h"
#include "scan_codes.h"

namespace {

// A second down of a key already down is the server's repeat of a held key
// (or a key sharing its place with another) and goes nowhere, neither to
// the game nor to an error box.
bool repeated(const GlutKey& key) {
    const std::uint8_t code = scan_code_of(key);
    return code != 0 && !keys_held_note(code, key.down);
}

void route(const GlutKey& key) {
    keyboard_check_focus();  // a loss before this key lets go of the keys before it
    if (repeated(key)) return;
    // A key let go during a box still reaches the game, so nothing stays
    // held down.
    if (key.down && !key.special && error_box_key(static_cast<unsigned char>(key.code))) return;
    if (key.down && key.special && error_box_active()) return;
    key_input_event(key);
}

void on_key_down(unsigned char key, int, int) { route({false, key, true}); }
void on_key_up(unsigned char key, int, int) { route({false, key, false}); }
void on_special_down(int key, int, int) { route({true, key, true}); }
void on_special_up(int key, int, int) { route({true, key, false}); }

void on_mouse(int button, int state, int x, int y) {
    if (button == GLUT_LEFT_BUTTON && state == GLUT_UP) error_box_click(x, y);
}

}  // namespace

void keyboard_check_focus() {
    if (key_focus_lost()) keys_held_release_all();
}

void keyboard_register_callbacks(Display* x, Window window) {
    // A held key is one down and one up: the game counts held steps itself.
    // Where the server tells real releases, GLUT's own repeat filter is
    // left off: it would only guess again, late (key_repeat.h).
    glutIgnoreKeyRepeat(key_repeat_make_detectable(x) ? 0 : 1);
    key_focus_watch(x, window);
    glutKeyboardFunc(on_key_down);
    glutKeyboardUpFunc(on_key_up);
    glutSpecialFunc(on_special_down);
    glutSpecialUpFunc(on_special_up);
    glutMouseFunc(on_mouse);
}
