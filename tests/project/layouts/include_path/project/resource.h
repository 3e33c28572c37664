// In the project's folder, not beside res\app.rc: the resource compiler, run here, finds it.
#define IDD_MAIN                        100
#define IDC_OWN                         1001
