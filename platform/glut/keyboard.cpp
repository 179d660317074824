#include "keyboard.h"

#include <GL/freeglut.h>

#include "error_box.h"

namespace {

void route(const GlutKey& key) {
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

void keyboard_register_callbacks() {
    // A held key is one down and one up: the game counts held steps itself.
    glutIgnoreKeyRepeat(1);
    glutKeyboardFunc(on_key_down);
    glutKeyboardUpFunc(on_key_up);
    glutSpecialFunc(on_special_down);
    glutSpecialUpFunc(on_special_up);
    glutMouseFunc(on_mouse);
}
