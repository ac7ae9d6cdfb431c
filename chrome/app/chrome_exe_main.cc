/*
 * Passes the process arguments to ChromeMain() and returns its exit code.
 */
#include "chrome/app/chrome_main.h"

int main(int argc, char** argv) {
  return ChromeMain(argc, const_cast<const char**>(argv));
}
