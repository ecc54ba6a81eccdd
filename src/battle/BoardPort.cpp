/*
 * Keeps one pointer for the whole process to the port in use and answers with a do-nothing port
 * while that is null.
 */
#include "battle/BoardPort.h"

namespace twofold {
namespace {

BoardPort* plugged = nullptr;

}  // namespace

BoardPort* BoardPort::Ins() {
    static BoardPort noScreens;
    return plugged ? plugged : &noScreens;
}

void BoardPort::Plug(BoardPort* port) {
    plugged = port;
}

}  // namespace twofold
