// zyn-check MODEL.json [-o OUT.json]: the model checker's findings of the
// model and its results (tools/check/ModelChecks.h), written into the file.
#include "ModelChecks.h"

int main(int argc, char** argv) { return ZynCheckMain(argc, argv); }
