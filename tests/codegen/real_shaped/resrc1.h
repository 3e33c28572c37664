//{{NO_DEPENDENCIES}}
// Identifiers of the made-up program's main resource script (app.rc).
#define IDD_EMPTY                       101
// Dialog numbers run without a gap from 101 to 113. The property pages' header starts its own at
// 201, so the two sets do not meet when one script includes both.
#define IDD_EDIT                        102
#define IDD_BUTTONS                     103
#define IDD_NEW                         104
#define IDD_SECOND                      105
#define IDD_STATICS                     106
#define IDD_HANDLERS                    107
#define IDD_BIG                         108
#define IDD_BLOCKS                      109
#define IDD_ICON                        110
#define IDD_EXTRA                       111
#define IDD_UNUSED                      112
// Wherever this header is included the name is a macro, and a class called exactly IDD_ABOUTBOX
// would turn into the number 113. The form class listed in the run test is IDD_ABOUTBOX_form, a
// different token that the preprocessor leaves alone.
#define IDD_ABOUTBOX                    113
// Windows looks resources up by type and number together, so an icon's number need only differ
// from those of other icons.
#define IDI_APP                         120
// Cut to 16 bits, -1 is 0xFFFF, so this and the next two identifiers are three spellings of one
// value. The run test requires that no bound member's window reports the id 0xFFFF.
#define IDS_STATIC                      -1
#define IDT_FILEDESC                    65535
#define IDC_HEXSTATIC                   0xFFFF
// A macro body is expanded where it is used, so IDC_STATIC has to be defined at the point of use,
// not before this line.
#define IDC_CAPTION                     IDC_STATIC
// Control numbers start here. Within one dialog a bound control needs a number of its own: the run
// test looks it up with GetDlgItem, which returns a single child window for an id.
#define IDC_ABOUT                       1000
#define IDC_VERSION                     1001
#define IDC_NAME                        1002
#define IDC_NOTES                       1003
#define IDC_APPLY                       1004
#define IDC_CHECK                       1005
#define IDC_OPTION                      1006
#define IDC_FILE_NAME                   1007
#define IDC_FILE_SIZE                    1008
// Without its prefix and in lower case this reads on_clicked, which is also the name of a
// generated handler. A class cannot have a data member and a member function of the same name, so
// the generated form must keep them apart. The next two identifiers follow the same handler-like
// pattern.
#define IDC_ON_CLICKED                  1010
#define IDC_ON_FOCUS                    1011
#define IDC_ON_SEL_CHANGE               1012
// In lower case this gives exception_info, a macro of the Windows exception header; a member
// spelled just so could be rewritten by the preprocessor.
#define IDC_EXCEPTION_INFO              1013
// Gives near, another Windows macro, which the naming tests expect as near_.
#define IDC_NEAR                        1014
// Gives interface, which the Windows COM headers define as struct.
#define IDC_INTERFACE                   1015
// This one and the next give the names of control classes that the generated code itself uses;
// IDC_BUTTON becomes button_ for that reason.
#define IDC_EDIT                        1016
#define IDC_BUTTON                      1017
#define IDC_DUP                         1020
// Moving this number moves the 39 identifiers below that add to it. They take 1101 to 1139 now,
// between IDC_DUP at 1020 and IDC_EXTRA_OK at 1200, and a new base has to leave them clear of
// both.
#define IDC_BASE                        1100
// The parentheses keep the sum whole inside a larger expression: IDC_A3STATE * 2 is 2202, not
// 1102. The letter before the digit also makes a3state a valid name, where IDC_3STATE needs an
// underscore in front.
#define IDC_A3STATE                     (IDC_BASE + 1)
#define IDC_ACHECK                      (IDC_BASE + 2)
#define IDC_ARADIO                      (IDC_BASE + 3)
#define IDC_CHECKBOX                    (IDC_BASE + 4)
#define IDC_COMBO                       (IDC_BASE + 5)
#define IDC_CTEXT                       (IDC_BASE + 6)
#define IDC_GROUP                       (IDC_BASE + 7)
#define IDC_LIST                        (IDC_BASE + 8)
#define IDC_LTEXT                       (IDC_BASE + 9)
#define IDC_PUSHBOX                     (IDC_BASE + 10)
#define IDC_RADIO                       (IDC_BASE + 11)
#define IDC_RTEXT                       (IDC_BASE + 12)
#define IDC_HSCROLL                     (IDC_BASE + 13)
#define IDC_STATE3                      (IDC_BASE + 14)
#define IDC_CBUTTON                     (IDC_BASE + 15)
#define IDC_CCHECK                      (IDC_BASE + 16)
#define IDC_CRADIO                      (IDC_BASE + 17)
#define IDC_CEDIT                       (IDC_BASE + 18)
#define IDC_CMULTI                      (IDC_BASE + 19)
#define IDC_CSTATIC                     (IDC_BASE + 20)
#define IDC_CDATE                       (IDC_BASE + 21)
#define IDC_CMONTH                      (IDC_BASE + 22)
#define IDC_CANIMATE                    (IDC_BASE + 23)
#define IDC_CPROGRESS                   (IDC_BASE + 24)
#define IDC_CSLIDER                     (IDC_BASE + 25)
#define IDC_CSPIN                       (IDC_BASE + 26)
#define IDC_CVSCROLL                    (IDC_BASE + 27)
#define IDC_CTAB                        (IDC_BASE + 28)
#define IDC_CCOMBO                      (IDC_BASE + 29)
#define IDC_CLISTBOX                    (IDC_BASE + 30)
#define IDC_CTREE                       (IDC_BASE + 31)
#define IDC_CHEADER                     (IDC_BASE + 32)
#define IDC_CREBAR                      (IDC_BASE + 33)
#define IDC_CTOOLBAR                    (IDC_BASE + 34)
#define IDC_CSTATUS                     (IDC_BASE + 35)
#define IDC_CLISTVIEW                   (IDC_BASE + 36)
#define IDC_CUSTOM                      (IDC_BASE + 37)
#define IDC_RICH                        (IDC_BASE + 38)
// The last offset, 1100 + 39 = 1139; a further one continues at + 40.
#define IDC_APPICON                     (IDC_BASE + 39)
#define IDC_EXTRA_OK                    1200
// Ninety-six consecutive numbers, each 1300 plus the number in the name, up to 1396. The run test
// expects 96 members in the form named big, so a change in how many controls that dialog has must
// be made in its table as well.
#define IDC_B01                         1301
#define IDC_B02                         1302
#define IDC_B03                         1303
#define IDC_B04                         1304
#define IDC_B05                         1305
#define IDC_B06                         1306
#define IDC_B07                         1307
#define IDC_B08                         1308
#define IDC_B09                         1309
#define IDC_B10                         1310
#define IDC_B11                         1311
#define IDC_B12                         1312
#define IDC_B13                         1313
#define IDC_B14                         1314
#define IDC_B15                         1315
#define IDC_B16                         1316
#define IDC_B17                         1317
#define IDC_B18                         1318
#define IDC_B19                         1319
#define IDC_B20                         1320
#define IDC_B21                         1321
#define IDC_B22                         1322
#define IDC_B23                         1323
#define IDC_B24                         1324
#define IDC_B25                         1325
#define IDC_B26                         1326
#define IDC_B27                         1327
#define IDC_B28                         1328
#define IDC_B29                         1329
#define IDC_B30                         1330
#define IDC_B31                         1331
#define IDC_B32                         1332
#define IDC_B33                         1333
#define IDC_B34                         1334
#define IDC_B35                         1335
#define IDC_B36                         1336
#define IDC_B37                         1337
#define IDC_B38                         1338
#define IDC_B39                         1339
#define IDC_B40                         1340
#define IDC_B41                         1341
#define IDC_B42                         1342
#define IDC_B43                         1343
#define IDC_B44                         1344
#define IDC_B45                         1345
#define IDC_B46                         1346
#define IDC_B47                         1347
#define IDC_B48                         1348
#define IDC_B49                         1349
#define IDC_B50                         1350
#define IDC_B51                         1351
#define IDC_B52                         1352
#define IDC_B53                         1353
#define IDC_B54                         1354
#define IDC_B55                         1355
#define IDC_B56                         1356
#define IDC_B57                         1357
#define IDC_B58                         1358
#define IDC_B59                         1359
#define IDC_B60                         1360
#define IDC_B61                         1361
#define IDC_B62                         1362
#define IDC_B63                         1363
#define IDC_B64                         1364
#define IDC_B65                         1365
#define IDC_B66                         1366
#define IDC_B67                         1367
#define IDC_B68                         1368
#define IDC_B69                         1369
#define IDC_B70                         1370
#define IDC_B71                         1371
#define IDC_B72                         1372
#define IDC_B73                         1373
#define IDC_B74                         1374
#define IDC_B75                         1375
#define IDC_B76                         1376
#define IDC_B77                         1377
#define IDC_B78                         1378
#define IDC_B79                         1379
#define IDC_B80                         1380
#define IDC_B81                         1381
#define IDC_B82                         1382
#define IDC_B83                         1383
#define IDC_B84                         1384
#define IDC_B85                         1385
#define IDC_B86                         1386
#define IDC_B87                         1387
#define IDC_B88                         1388
#define IDC_B89                         1389
#define IDC_B90                         1390
#define IDC_B91                         1391
#define IDC_B92                         1392
#define IDC_B93                         1393
#define IDC_B94                         1394
#define IDC_B95                         1395
#define IDC_B96                         1396

#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
// The Visual C++ resource editor defines APSTUDIO_INVOKED and reads these as the next numbers to
// hand out; an ordinary build skips them. 130 is above the dialogs and the icon at 120.
#define _APS_NEXT_RESOURCE_VALUE        130
#define _APS_NEXT_COMMAND_VALUE         40001
// Has to stay above the highest control number here, 1396, or the editor could offer a number
// already in use.
#define _APS_NEXT_CONTROL_VALUE         1400
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif
