/*
 * Starts the trainer with the program's name alone; the call does not return.
 */
#include "app/trainer_start.h"

int main(int, char** argv) {
    app::runTrainer(argv[0]);
}
