library(testthat)
library(mirval16)

test_check("mirval16")
