#pragma once
// The reference host's review entry points: each library keeps them in its
// symbol table (not among its exports) and the host finds them by name
// (`zumar_host_console`, `zumar_host_script`) to run the library without a
// screen.

extern "C" {

// One line of text, handed to the host.
using ZumarLineFn = void (*)(const char* line, void* context);

// The console: prints what each window and message box shows and closes it.
//   operation 1: install (every line goes to `out`); 0: take it off;
//   2: print the windows shown without a modal loop (and, with windows on the
//   screen, run them until none shows); 3: print the library's state; 4: hand
//   `text` as an unhandled error to the application; 5: draw the windows on
//   the screen, where a person drives them and answers the message boxes;
//   6: draw the windows while the console or the script drives them,
//   offscreen with a picture of each in the folder `text` (on the screen,
//   without pictures, when `text` is empty). When 5 or 6 cannot draw, the
//   reason goes to `out` and the run goes on without windows. 7: check the
//   layout of each window as it shows and after each scripted `show`,
//   without drawing it: a line to `out` per problem, and "layout: N windows,
//   M problems" when the console is taken off. 8: the local clock the screens
//   compare the server's with runs `text` whole days off the machine's (a
//   decimal number; "0" the machine's own), as the host's server clock does
//   for a run dated for another day.
using ZumarConsoleFn = void (*)(int operation, const char* text, ZumarLineFn out, void* context);

// What the host lends a script run.
struct ZumarScriptHost {
  ZumarLineFn out;     // what the run shows
  ZumarLineFn errors;  // why the run stopped
  // Runs a statement on the host's connection, each row through `row`;
  // returns 0, or non-zero after writing the error through `row`.
  int (*sql)(const char* statement, ZumarLineFn row, void* row_context, void* context);
  // Sends text and the reader's stop string through the bar-code reader;
  // returns 0, or non-zero after writing the error through `row`. May be null.
  int (*scan)(const char* text, ZumarLineFn row, void* row_context, void* context);
  void* context;
};

// A script of user actions played on the library's windows.
//   operation 1: read the script `text` and drive every window and message
//     box by it from now on; returns 2 (after writing the line and the
//     reason through `errors`) when a line is no action, else 0.
//   operation 2: play what is left, on the windows shown without a modal
//     loop (printed first); returns 1 when the run stopped, else 0.
//   operation 0: end the run and give the windows back to the console;
//     returns 1 when the run stopped, else 0.
using ZumarScriptFn = int (*)(int operation, const char* text, const ZumarScriptHost* host);
}
