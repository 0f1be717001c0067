/*
 * Hands the process arguments to RunOrtalis and returns its exit status.
 */
#include "app/shell/Application.h"

int main(int argc, char** argv)
{
    return RunOrtalis(argc, argv);
}
