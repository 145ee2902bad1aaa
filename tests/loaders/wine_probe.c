/* Runs under Wine before a test host: when even this program does not run,
 * Wine lacks the half for this architecture (32-bit: wine32), and the
 * tests are skipped rather than failed. */
#include <stdio.h>

int main(void) {
    puts("Wine runs this architecture");
    return 0;
}
