# The page opened again: the purchase is still there.
expect store Fuel == 5
expect store coins == 100
