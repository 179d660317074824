/*
 * Reads an atom-list property of a window in one request and looks for one atom in it. The answer
 * is false when either atom is None, or when the property is missing or not 32-bit.
 */
#include "x_atom_list.h"

#include <X11/Xatom.h>

bool x_atom_list_holds(Display* x, Window w, Atom list, Atom wanted) {
    if (list == None || wanted == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // At most 4096 atoms are fetched; a longer list is cut there.
    if (XGetWindowProperty(x, w, list, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}
