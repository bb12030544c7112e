-- @params: @CARIKOD TEXT, @TBORC REAL OUTPUT, @TALACAK REAL OUTPUT
-- The customer's account statement of the current fiscal year (see ap_CariHareketYil): the balance
-- carried over, the year's movements with the running balance, and the debit and credit totals.
EXEC ap_CariHareketYil @CARIKOD, CAST(strftime('%Y', getdate()) AS INTEGER), @TBORC OUTPUT, @TALACAK OUTPUT;
