// zyn-design-forces MODEL.json [-o OUT.json]: the design forces of the
// model's results (tools/DesignForces.h), written back into the file.
#include "DesignForces.h"

int main(int argc, char** argv) { return ZynDesignForcesMain(argc, argv); }
