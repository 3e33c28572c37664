// Identifiers of the options dialog (res/app.rc2), which includes this header from the
// project's folder: the resource compiler runs there and finds it, though res/ has no such file.
#define IDC_OPTIONS_NAME                3101
