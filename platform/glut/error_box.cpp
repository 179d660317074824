/*
 * Shows a modal message box inside the GLUT window on behalf of other threads. A reporting thread
 * fills the shared Box under box.lock and blocks on its condition variable. The window thread
 * draws the box while it is up and passes keys and clicks to error_box_key and error_box_click,
 * which set the answer and wake the waiter. Button positions are recomputed on every draw, so
 * clicks match only buttons already drawn. one_box_at_a_time keeps a second reporter from
 * overwriting a box that is still up.
 */
#include "error_box.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "backend.h"
#include "window.h"

namespace {

enum class BoxKind { question, ok };
// The values matter because callers compare the result with answer_yes.
enum Answer : int { unanswered = -1, answer_no = 0, answer_yes = 1 };

struct ButtonRect {
    int x = 0, y = 0, w = 0, h = 0;
    Answer answer = unanswered;
};

struct Box {
    std::mutex lock;
    std::condition_variable answered;
    bool up = false;
    BoxKind kind = BoxKind::question;
    std::string title;
    std::string text;
    Answer answer = unanswered;
    // Where the buttons were last drawn (window thread only).
    ButtonRect buttons[2];
    int button_count = 0;
};

Box box;
// Two threads reporting at once see their boxes one after the other.
std::mutex one_box_at_a_time;

void* const font = GLUT_BITMAP_HELVETICA_12;
constexpr int line_height = 16;
constexpr int title_height = 24;
constexpr int margin = 20;
constexpr int button_w = 80;
constexpr int button_h = 24;
constexpr int button_gap = 12;

Answer wait_for_answer(BoxKind kind, std::string_view title, std::string_view text) {
    // The session lock is held through the wait, so a second reporter blocks here until the first
    // box is answered.
    std::lock_guard session(one_box_at_a_time);
    std::unique_lock hold(box.lock);
    box.kind = kind;
    box.title.assign(title);
    box.text.assign(text);
    box.answer = unanswered;
    box.button_count = 0;  // no click counts before the box is drawn
    box.up = true;
    // The wait releases box.lock, so the window thread can draw the box and answer it.
    box.answered.wait(hold, [] { return box.answer != unanswered; });
    return box.answer;
}

// Callers must already hold box.lock; the key and click handlers do.
void answer(Answer a) {
    box.answer = a;
    box.up = false;
    box.answered.notify_all();
}

int text_width(std::string_view s) {
    int w = 0;
    for (unsigned char c : s) w += glutBitmapWidth(font, c);
    return w;
}

void draw_text(int x, int baseline, std::string_view s) {
    glRasterPos2i(x, baseline);
    for (unsigned char c : s) glutBitmapCharacter(font, c);
}

template <class Fn>
void for_each_line(std::string_view text, Fn fn) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // The text after the last newline is always passed on, so "a\n" gives the lines "a" and
        // "".
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

void fill(int x, int y, int w, int h, GLubyte r, GLubyte g, GLubyte b) {
    glColor3ub(r, g, b);
    glRecti(x, y, x + w, y + h);
}

void frame_rect(int x, int y, int w, int h) {
    glColor3ub(96, 96, 96);
    glBegin(GL_LINE_LOOP);
    glVertex2f(x + 0.5f, y + 0.5f);
    glVertex2f(x + w - 0.5f, y + 0.5f);
    glVertex2f(x + w - 0.5f, y + h - 0.5f);
    glVertex2f(x + 0.5f, y + h - 0.5f);
    glEnd();
}

void layout_buttons(int box_x, int box_w, int y) {
    box.button_count = box.kind == BoxKind::question ? 2 : 1;
    // A question box's row is 2 * 80 + 12 = 172 pixels wide, centred in the box.
    const int row_w = box.button_count * button_w + (box.button_count - 1) * button_gap;
    int x = box_x + (box_w - row_w) / 2;
    for (int i = 0; i < box.button_count; ++i) {
        // The single button of an OK box answers yes.
        const Answer a = box.kind == BoxKind::ok ? answer_yes : (i == 0 ? answer_yes : answer_no);
        box.buttons[i] = {x, y, button_w, button_h, a};
        x += button_w + button_gap;
    }
}

const char* button_label(int i) {
    if (box.kind == BoxKind::ok) return "OK";
    return i == 0 ? "Yes" : "No";
}

}  // namespace

bool backend_ask_continue(std::string_view title, std::string_view text) {
    // The window thread cannot wait for itself; the text is on stderr.
    if (on_window_thread()) return true;
    return wait_for_answer(BoxKind::question, title, text) == answer_yes;
}

void backend_show_fatal(std::string_view title, std::string_view text) {
    if (on_window_thread()) return;
    wait_for_answer(BoxKind::ok, title, text);
}

bool error_box_active() {
    std::lock_guard hold(box.lock);
    return box.up;
}

void error_box_draw(int window_w, int window_h) {
    std::lock_guard hold(box.lock);
    if (!box.up) return;
    int lines = 0;
    int text_w = text_width(box.title) + margin;
    for_each_line(box.text, [&](std::string_view line) {
        ++lines;
        text_w = std::max(text_w, text_width(line));
    });
    // The box is at least 320 wide; text 400 wide gives 400 + 40 = 440.
    const int w = std::max(320, text_w + 2 * margin);
    // For three lines the height is 24 + 20 + 48 + 20 + 24 + 20 = 156.
    const int h = title_height + margin + lines * line_height + margin + button_h + margin;
    const int x = (window_w - w) / 2;
    const int y = (window_h - h) / 2;

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    fill(x, y, w, h, 240, 240, 240);
    fill(x, y, w, title_height, 0, 84, 166);
    frame_rect(x, y, w, h);
    glColor3ub(255, 255, 255);
    draw_text(x + 8, y + 17, box.title);

    glColor3ub(0, 0, 0);
    int baseline = y + title_height + margin + 12;
    for_each_line(box.text, [&](std::string_view line) {
        draw_text(x + margin, baseline, line);
        baseline += line_height;
    });

    // The layout is made while drawing, so a click before the first draw matches nothing, since
    // button_count is still 0.
    layout_buttons(x, w, y + h - margin - button_h);
    for (int i = 0; i < box.button_count; ++i) {
        const ButtonRect& b = box.buttons[i];
        fill(b.x, b.y, b.w, b.h, 225, 225, 225);
        frame_rect(b.x, b.y, b.w, b.h);
        const char* label = button_label(i);
        glColor3ub(0, 0, 0);
        draw_text(b.x + (b.w - text_width(label)) / 2, b.y + 16, label);
    }
}

bool error_box_key(unsigned char key) {
    std::lock_guard hold(box.lock);
    if (!box.up) return false;
    const bool enter = key == '\r' || key == '\n';
    if (box.kind == BoxKind::ok) {
        // An OK box has one answer, so Enter, Escape and space all close it as yes.
        if (enter || key == 27 || key == ' ') answer(answer_yes);
    } else if (enter || key == 'y' || key == 'Y') {
        answer(answer_yes);
    } else if (key == 27 || key == 'n' || key == 'N') {
        answer(answer_no);
    }
    return true;  // the box is modal: every key is its
}

bool error_box_click(int x, int y) {
    std::lock_guard hold(box.lock);
    if (!box.up) return false;
    for (int i = 0; i < box.button_count; ++i) {
        const ButtonRect& b = box.buttons[i];
        // The test is half-open, so a point on a button's right or bottom edge is outside it.
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) answer(b.answer);
    }
    // A click is taken by the box even when it hits no button.
    return true;
}
