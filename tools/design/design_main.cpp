// zyn-design MODEL.json [-o OUT.json]: the design results of the model's
// results (tools/design/DesignResults.h), written back into the file.
#include "DesignResults.h"

int main(int argc, char** argv) { return ZynDesignMain(argc, argv); }
