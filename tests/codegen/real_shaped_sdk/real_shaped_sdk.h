// A header of a library the made-up program uses, outside the project: the resource compiler
// finds it on its include path (<real_shaped_sdk.h>), and so must the generated code.
#pragma once
#define IDC_SDK_HELP                    3001
