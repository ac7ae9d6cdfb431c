// The browser framework's entry point, called by the launcher.
#ifndef CHROME_APP_CHROME_MAIN_H_
#define CHROME_APP_CHROME_MAIN_H_

// Runs the browser process and returns its exit code.
extern "C" __attribute__((visibility("default"))) int ChromeMain(
    int argc,
    const char** argv);

#endif  // CHROME_APP_CHROME_MAIN_H_
