// Numbers of the program's resources, shared by Vosktel.rc and the code.
#ifndef VOSKTEL_RESOURCE_IDS_H
#define VOSKTEL_RESOURCE_IDS_H

#define IDI_VOSKTEL 1

#endif
