#pragma once
// The tutorial's flags the table's guards read (the tutorial itself sets them).

namespace TeenPatti {

struct TCP_FTUE {
  static bool& isFTUE() {
    static bool value = false;
    return value;
  }
  static int& ftueTapButtonCounter() {
    static int value = 0;
    return value;
  }
};

}  // namespace TeenPatti
